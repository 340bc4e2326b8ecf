#pragma once

#include "xl/model/Constants.h"

#include <QString>
#include <QStringView>

namespace xl {
class Range;
}

// The few formats the upgrade steps give their cells, each as the steps set it on a selection.
namespace formatupgrade::styling {

inline constexpr QStringView kMincho = u"ＭＳ 明朝";
inline constexpr QStringView kPMincho = u"ＭＳ Ｐ明朝";
inline constexpr QStringView kBold = u"太字";
inline constexpr QStringView kRegular = u"標準";
inline constexpr int kLightYellow = 36;
inline constexpr int kLabelRose = 38; // the fill of a label beside its input cell
inline constexpr int kRed = 3;

// Font name and size in the automatic colour; with `style` also the font style.
void font(const xl::Range& cells, QStringView name, double size, QStringView style = {});
// Regular 12-point Mincho without strikethrough, super- or subscript, outline, shadow or
// underline, in the automatic colour: the entries of a settings list.
void plainFont(const xl::Range& cells);
// A continuous thin frame of the automatic colour around the cells, no line inside between
// columns.
void thinFrame(const xl::Range& cells);
// The light yellow fill of an input cell, solid, pattern colour automatic.
void inputFill(const xl::Range& cells);
// The look of an input box: centred, merged, bold 12-point Mincho, framed, filled, unlocked.
void inputBox(const xl::Range& cells, bool formulaHidden);
// Deletes the cells' conditional formats and adds "not empty" in red fill; with
// `automaticFont` the condition's font takes the automatic colour too.
void redWhenNotEmpty(const xl::Range& cells, bool automaticFont);

// The four outer edges in the automatic colour, continuous, each with its weight.
struct EdgeWeights {
    xl::BorderWeight left, top, bottom, right;
};
void edges(const xl::Range& cells, const EdgeWeights& weights);
// Replaces the cells' validation by a list (`formula1`) with a stop alert, blank cells allowed,
// the in-cell drop-down, the input prompt `inputTitle`/`inputMessage` (empty for none), no error
// texts and the input method left alone.
void listValidation(const xl::Range& cells, const QString& formula1, const QString& inputTitle = {},
                    const QString& inputMessage = {});

} // namespace formatupgrade::styling
