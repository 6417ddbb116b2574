#!/usr/bin/env python3
"""Writes examples/Exemple.xlsx, the workbook the office example refreshes: a sheet "Ventes" where the
reports go (a title only) and a sheet "Notes" of the user's own, with a text and a formula over the
listing's turnover column. Run once; the file is kept in the repository."""
import sys
import zipfile

FEUILLE_VENTES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Ventes de démonstration</t></is></c></row></sheetData>
</worksheet>"""
FEUILLE_NOTES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Mes notes : objectif de l'année 100 000</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>Unités du listing</t></is></c><c r="B2"><f>SUM(Ventes!C17:C20)</f></c></row>
</sheetData>
</worksheet>"""
CLASSEUR = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Ventes" sheetId="1" r:id="rId1"/><sheet name="Notes" sheetId="2" r:id="rId2"/></sheets>
</workbook>"""
LIENS_CLASSEUR = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
</Relationships>"""
LIENS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>"""

with zipfile.ZipFile(sys.argv[1] if len(sys.argv) > 1 else "examples/Exemple.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
    for nom, texte in [("[Content_Types].xml", TYPES), ("_rels/.rels", LIENS), ("xl/workbook.xml", CLASSEUR),
                       ("xl/_rels/workbook.xml.rels", LIENS_CLASSEUR), ("xl/worksheets/sheet1.xml", FEUILLE_VENTES),
                       ("xl/worksheets/sheet2.xml", FEUILLE_NOTES)]:
        info = zipfile.ZipInfo(nom, date_time=(2024, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, texte)
