#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

namespace tabledesign {

// Which colour number the palette chooses; the one window serves both.
enum class PaletteTarget { Table, Chair };

// The 30-colour palette (FrmTblColor, FrmChairColor) without its window: the swatches of the
// palette texts of "環境設定" D34:D63, the number box, and 変更's check.
class ColorPalette {
public:
    static constexpr int kColors = 30;

    // `paletteTexts`: the colour texts of numbers 1 to 30 ("&H" red, green, blue); `start`: the
    // text of the main window's colour-number box of the target.
    ColorPalette(PaletteTarget target, QStringList paletteTexts, QString start);

    PaletteTarget target() const { return target_; }
    QString title() const; // "テーブルカラーの変更", "椅子カラーの変更"
    // The swatch of number n (1 to 30); nothing for a number without a readable colour, whose
    // swatch and number are hidden.
    std::optional<QColor> swatch(int n) const;

    QString number; // TextBoxFrmTblColor / TextBoxFrmChairColor

    void clickSwatch(int n) { number = QString::number(n); }
    // 変更: the number to pass to both targets, or nothing after "色番号が無効です。" (the window
    // stays open).
    std::optional<QString> change() const;

private:
    PaletteTarget target_;
    QStringList texts_;
};

} // namespace tabledesign
