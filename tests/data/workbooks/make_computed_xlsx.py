#!/usr/bin/env python3
"""Writes computed/spans.xlsx with openpyxl: formulas stored without a value, which the engine
must compute when it opens the workbook.

  Summary   the formulas: references across sheets (Sheet1:Sheet3!A$1, 'My sheet:Other'!A1:B2)
            in COUNT, SUM and AVERAGE, one used as a single value (#REF!), and TEXT with a
            conditioned number format
  Sheet1…3  A1 1, 2, 3
  My sheet  A1 10, B2 20
  Other     A1 30, B2 40

Run from this folder with python3-openpyxl; the file is stored so that the tests do not need it.
"""
import openpyxl

book = openpyxl.Workbook()
summary = book.active
summary.title = "Summary"
for n in (1, 2, 3):
    book.create_sheet(f"Sheet{n}")["A1"] = n
mine = book.create_sheet("My sheet")
mine["A1"], mine["B2"] = 10, 20
other = book.create_sheet("Other")
other["A1"], other["B2"] = 30, 40

for row, text in enumerate([
    "=COUNT(Sheet1:Sheet3!A$1)",
    "=SUM('My sheet:Other'!A1:B2)",
    "=SUM(Sheet1:Sheet3!A$1)",
    "=AVERAGE(Sheet1:Other!A1)",
    "=Sheet1:Sheet3!A1",
    '=TEXT(5,"[<10]#"" Wow""")',
], start=1):
    summary.cell(row=row, column=1, value=text)

book.save("computed/spans.xlsx")
