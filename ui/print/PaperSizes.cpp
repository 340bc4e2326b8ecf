#include "ui/print/PaperSizes.h"

#include <array>

namespace ui {

namespace {

constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;

struct Paper {
    int number;
    double width;
    double height;
    bool inches;
};

// The sizes the format lists for paperSize (ECMA-376 Part 1, 18.3.1.63), those in common use.
constexpr std::array kPapers = {
    Paper{1, 8.5, 11, true},                                                        // Letter
    Paper{2, 8.5, 11, true},                                                        // Letter small
    Paper{3, 11, 17, true},                                                         // Tabloid
    Paper{4, 17, 11, true},                                                         // Ledger
    Paper{5, 8.5, 14, true},                                                        // Legal
    Paper{6, 5.5, 8.5, true},                                                       // Statement
    Paper{7, 7.25, 10.5, true},                                                     // Executive
    Paper{8, 297, 420, false},                                                      // A3
    Paper{9, 210, 297, false},                                                      // A4
    Paper{10, 210, 297, false},                                                     // A4 small
    Paper{11, 148, 210, false},                                                     // A5
    Paper{12, 257, 364, false},                                                     // B4 (JIS)
    Paper{13, 182, 257, false},                                                     // B5 (JIS)
    Paper{14, 8.5, 13, true},                                                       // Folio
    Paper{15, 215, 275, false},                                                     // Quarto
    Paper{16, 10, 14, true},     Paper{17, 11, 17, true}, Paper{18, 8.5, 11, true}, // Note
    Paper{20, 4.125, 9.5, true},                                                    // Envelope #10
    Paper{27, 110, 220, false},                                                     // Envelope DL
    Paper{28, 162, 229, false},                                                     // Envelope C5
    Paper{34, 250, 353, false},                                                     // Envelope B4
    Paper{35, 176, 250, false},                                                     // Envelope B5
    Paper{43, 100, 148, false}, // Japanese postcard
    Paper{66, 420, 594, false}, // A2
    Paper{70, 105, 148, false}, // A6
    Paper{88, 128, 182, false}, // B6 (JIS)
};

} // namespace

std::optional<QSizeF> paperPoints(int paperSize) {
    for (const Paper& p : kPapers) {
        if (p.number == paperSize) {
            const double unit = p.inches ? kPointsPerInch : kPointsPerMillimetre;
            return QSizeF(p.width * unit, p.height * unit);
        }
    }
    return std::nullopt;
}

} // namespace ui
