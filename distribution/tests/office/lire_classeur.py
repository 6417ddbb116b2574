#!/usr/bin/python3
"""Prints the rows of a workbook with openpyxl, one "sheet<TAB>value<TAB>value..." line per row that
holds a value. The argument is a .xlsx file, or a message file whose .xlsx attachment is read."""

import email
import email.policy
import io
import sys

import openpyxl

chemin = sys.argv[1]
if chemin.endswith(".eml"):
    with open(chemin, "rb") as f:
        message = email.message_from_binary_file(f, policy=email.policy.default)
    pieces = [p for p in message.walk() if (p.get_filename() or "").endswith(".xlsx")]
    source = io.BytesIO(pieces[0].get_content())
else:
    source = chemin

classeur = openpyxl.load_workbook(source, data_only=True)
for feuille in classeur.worksheets:
    for ligne in feuille.iter_rows(values_only=True):
        valeurs = ["" if v is None else (str(int(v)) if isinstance(v, float) and v.is_integer() else str(v))
                   for v in ligne]
        while valeurs and valeurs[-1] == "":
            valeurs.pop()
        if valeurs:
            print("\t".join([feuille.title] + valeurs))
