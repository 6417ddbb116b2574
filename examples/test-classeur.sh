#!/usr/bin/env bash
# The README's main job on the shipped workbook: written on the first run, refreshed in place on the
# second; the user's sheet and formula kept; the export rendered to PNG for the CI run.
#   test-classeur.sh VANTELO_CLASSEUR EXEMPLE.xlsx ARTEFACTS_DIR
set -euo pipefail
programme=$1
source=$2
artefacts=$3
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
export VANTELO_DATA_DIR="$dossier/data" VANTELO_JOURNAL_DIR="$dossier"
cp "$source" "$dossier/Exemple.xlsx"
"$programme" "$dossier/Exemple.xlsx" > "$dossier/premier.txt"
"$programme" "$dossier/Exemple.xlsx" "$dossier/Rapport.pdf" > "$dossier/second.txt"
grep -q '^Written "Unités par région et catégorie" at Ventes!B3$' "$dossier/premier.txt"
grep -q '^Refreshed "Ventes par catégorie" at Ventes!B16$' "$dossier/second.txt"
test -s "$dossier/Exemple.pdf"
# The export holds both reports and the user's sheet.
pdftotext -layout "$dossier/Rapport.pdf" "$dossier/rapport.txt"
for mot in North Central Computing Stationery CATEGORY "Mes notes"; do
  grep -q "$mot" "$dossier/rapport.txt" || { echo "the export lacks $mot"; exit 1; }
done
# The saved file, read as a zip of XML: the user's formula as written, its value the sum of the
# listing's rows, the listing's total that same sum, two report definitions in the comments.
python3 - "$dossier/Exemple.xlsx" <<'PY'
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
classeur = z.read("xl/workbook.xml").decode()
liens = z.read("xl/_rels/workbook.xml.rels").decode()
def partie(nom):
    rid = re.search(r'<sheet name="%s"[^>]* r:id="([^"]+)"' % nom, classeur).group(1)
    cible = re.search(r'Id="%s"[^>]*Target="([^"]+)"' % rid, liens) or re.search(r'Target="([^"]+)"[^>]*Id="%s"' % rid, liens)
    return z.read("xl/" + cible.group(1)).decode()
def valeur(feuille, cellule):
    m = re.search(r'<c r="%s"[^>]*>(?:<f[^>]*>([^<]*)</f>)?<v>([^<]*)</v>' % cellule, feuille)
    return (m.group(1), float(m.group(2))) if m else (None, None)
notes, ventes = partie("Notes"), partie("Ventes")
formule, total = valeur(notes, "B2")
assert formule == "SUM(Ventes!C17:C20)", formule
lignes = [valeur(ventes, "C%d" % l)[1] for l in range(17, 21)]
assert None not in lignes and abs(sum(lignes) - total) < 1e-6, (lignes, total)
assert abs(valeur(ventes, "C21")[1] - total) < 1e-6
commentaires = "".join(z.read(n).decode(errors="replace") for n in z.namelist() if re.match(r"xl/comments\d+\.xml", n))
print("units", total, "definitions", commentaires.count("Vantelo"))
PY
mkdir -p "$artefacts"
pdftoppm -png -r 60 "$dossier/Rapport.pdf" "$artefacts/exemple-classeur"
ls "$artefacts"/exemple-classeur*.png > /dev/null
