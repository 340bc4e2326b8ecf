#!/usr/bin/python3
"""Writes the benchmarks' guest list with openpyxl, as another program's file reaches the engine:
ROWS rows by 34 columns, numbers in the first column and texts elsewhere (inline strings, as
openpyxl writes them), every cell in a 10-point font with thin borders.

usage: make_guest_list.py ROWS OUTPUT.xlsx
"""
import sys

import openpyxl
from openpyxl.cell import WriteOnlyCell
from openpyxl.styles import Border, Font, Side

COLUMNS = 34
SURNAMES = ["山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村"]


def cell_text(row, column):
    """The same texts as cellText() of XlsxBenchmark.cpp and the libxlsxwriter writer."""
    kind = column % 4
    if kind == 0:
        return SURNAMES[row % 8] + " 太郎"
    if kind == 1:
        return "新郎側"
    if kind == 2:
        return "友人 %d" % (row % 50)
    return "東京都千代田区%d-%d" % (row % 9 + 1, column)


def main():
    rows, output = int(sys.argv[1]), sys.argv[2]
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet("Sheet1")
    font = Font(name="ＭＳ 明朝", size=10)
    thin = Side(style="thin")
    border = Border(left=thin, right=thin, top=thin, bottom=thin)

    def styled(value):
        cell = WriteOnlyCell(sheet, value=value)
        cell.font = font
        cell.border = border
        return cell

    for r in range(1, rows + 1):
        sheet.append([styled(r)] + [styled(cell_text(r, c)) for c in range(2, COLUMNS + 1)])
    book.save(output)


if __name__ == "__main__":
    main()
