#include "xl/format/FormatRendering.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace xl::format_detail {

namespace {

// A non-negative number as the application sees it: its first 15 significant decimal digits.
// Rounding works on these digits, so 2.675 rounds to 2.68 as displayed, not by its binary value.
struct Decimal {
    std::string digits; // significant digits without leading or trailing zeros; empty for zero
    int exponent = 0;   // value = 0.digits × 10^exponent

    bool isZero() const { return digits.empty(); }

    static Decimal of(double magnitude) {
        Decimal d;
        if (magnitude == 0 || !std::isfinite(magnitude))
            return d;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(magnitude));
        d.digits.push_back(buf[0]);
        d.digits.append(buf + 2, 14);
        d.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
        d.trim();
        return d;
    }

    // Keeps `count` significant digits, rounding half away from zero.
    void keepSignificant(int count) {
        if (count >= static_cast<int>(digits.size()))
            return;
        if (count < 0) {
            *this = {};
            return;
        }
        const bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i];
            }
        }
        trim();
    }

    void roundToDecimals(int decimals) {
        if (!isZero())
            keepSignificant(exponent + decimals);
    }

    // The digits before the decimal point; empty below 1.
    std::string integerDigits() const {
        if (exponent <= 0)
            return {};
        std::string s = digits.substr(0, std::min<size_t>(digits.size(), exponent));
        s.resize(exponent, '0');
        return s;
    }

    // The first `count` digits after the decimal point.
    std::string fractionDigits(int count) const {
        std::string s(count, '0');
        for (int i = 0; i < count; ++i) {
            const int pos = exponent + i;
            if (pos >= 0 && pos < static_cast<int>(digits.size()))
                s[i] = digits[pos];
        }
        return s;
    }

private:
    void trim() {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            exponent = 0;
    }
};

QString fromDigits(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The output of each placeholder of a whole number: digits fill the placeholders from the right,
// the leftmost takes any digits left over; missing digits are "0" for 0, a space for ? and
// nothing for #. With grouping, a comma follows every third digit counted from the right.
std::vector<QString> placeInteger(const std::string& digits, const std::vector<QChar>& placeholders,
                                  bool grouping, int dbNum) {
    const int count = static_cast<int>(placeholders.size());
    const int length = static_cast<int>(digits.size());
    std::vector<QString> out(count);
    const auto put = [&](QString& target, QChar c, int position) {
        target += dbNum ? dbNumDigits(QString(c), dbNum) : QString(c);
        if (grouping && position > 0 && position % 3 == 0)
            target += c == u' ' ? u' ' : u',';
    };
    for (int j = 0; j < count; ++j) {
        const int position = count - 1 - j;
        if (j == 0)
            for (int p = length - 1; p >= count; --p)
                put(out[j], QChar::fromLatin1(digits[length - 1 - p]), p);
        const int index = length - 1 - position;
        if (index >= 0)
            put(out[j], QChar::fromLatin1(digits[index]), position);
        else if (placeholders[j] == u'0')
            put(out[j], u'0', position);
        else if (placeholders[j] == u'?')
            put(out[j], u' ', position);
    }
    return out;
}

// The output of each decimal placeholder: trailing zeros vanish under # and become spaces
// under ?.
std::vector<QString> placeFraction(const std::string& digits,
                                   const std::vector<QChar>& placeholders, int dbNum) {
    const int count = static_cast<int>(placeholders.size());
    std::vector<QString> out(count);
    bool trailing = true;
    for (int j = count - 1; j >= 0; --j) {
        const QChar c = QChar::fromLatin1(digits[j]);
        if (trailing && c == u'0' && placeholders[j] != u'0') {
            if (placeholders[j] == u'?')
                out[j] = QStringLiteral(" ");
            continue;
        }
        trailing = false;
        out[j] = dbNum ? dbNumDigits(QString(c), dbNum) : QString(c);
    }
    return out;
}

// Placeholders of one part of a section (integer, decimals, exponent …) in token order.
struct Part {
    std::vector<size_t> tokens;
    std::vector<QChar> placeholders;
    void add(size_t index, const Token& t) {
        tokens.push_back(index);
        placeholders.push_back(t.text[0]);
    }
    int size() const { return static_cast<int>(placeholders.size()); }
};

// What a number token shows where it has no number to show ("0" beside General).
QString plainText(const Token& t) {
    switch (t.type) {
    case TokenType::DecimalPoint:
        return QStringLiteral(".");
    case TokenType::FractionBar:
        return QStringLiteral("/");
    default:
        return t.text;
    }
}

// Writes a section's tokens with the texts given to its placeholders.
void writeSection(const Section& section, const std::vector<QString>& placed, bool negative,
                  RenderedSection& out) {
    if (negative)
        out.append(u'-');
    for (size_t k = 0; k < section.tokens.size(); ++k) {
        const Token& t = section.tokens[k];
        switch (t.type) {
        case TokenType::Digit:
        case TokenType::DecimalPoint:
        case TokenType::Exponent:
        case TokenType::FractionBar:
        case TokenType::General:
            out.append(placed[k]);
            break;
        case TokenType::Percent:
            out.append(u'%');
            break;
        default:
            out.appendCommon(t);
        }
    }
}

void renderPlain(const Section& section, double magnitude, bool negative, RenderedSection& out) {
    Part integer, fraction;
    bool afterPoint = false;
    size_t pointToken = section.tokens.size();
    for (size_t k = 0; k < section.tokens.size(); ++k) {
        const Token& t = section.tokens[k];
        if (t.type == TokenType::DecimalPoint && !afterPoint) {
            afterPoint = true;
            pointToken = k;
        } else if (t.type == TokenType::Digit) {
            (afterPoint ? fraction : integer).add(k, t);
        }
    }
    Decimal d = Decimal::of(magnitude);
    d.exponent += 2 * section.percentCount - 3 * section.scaleThousands;
    d.roundToDecimals(fraction.size());

    std::vector<QString> placed(section.tokens.size());
    const std::string whole = d.integerDigits();
    const auto integerTexts =
        placeInteger(whole, integer.placeholders, section.grouping, section.dbNum);
    for (int j = 0; j < integer.size(); ++j)
        placed[integer.tokens[j]] = integerTexts[j];
    const auto fractionTexts =
        placeFraction(d.fractionDigits(fraction.size()), fraction.placeholders, section.dbNum);
    for (int j = 0; j < fraction.size(); ++j)
        placed[fraction.tokens[j]] = fractionTexts[j];
    if (pointToken < section.tokens.size()) {
        // With no integer placeholder the whole part still shows, just before the point.
        placed[pointToken] = integer.size() == 0 ? fromDigits(whole) + u'.' : QStringLiteral(".");
        for (size_t k = pointToken + 1; k < section.tokens.size(); ++k)
            if (section.tokens[k].type == TokenType::DecimalPoint)
                placed[k] = QStringLiteral(".");
    }
    writeSection(section, placed, negative, out);
}

void renderWithGeneral(const Section& section, double magnitude, bool negative,
                       RenderedSection& out) {
    const double scaled = magnitude * std::pow(100.0, section.percentCount);
    QString text = generalNumberText(scaled);
    if (section.dbNum) {
        bool whole = false;
        const qint64 n = text.toLongLong(&whole);
        text = whole ? dbNumNumber(n, section.dbNum) : dbNumDigits(text, section.dbNum);
    }
    std::vector<QString> placed(section.tokens.size());
    for (size_t k = 0; k < section.tokens.size(); ++k)
        placed[k] =
            section.tokens[k].type == TokenType::General ? text : plainText(section.tokens[k]);
    writeSection(section, placed, negative, out);
}

void renderScientific(const Section& section, double magnitude, bool negative,
                      RenderedSection& out) {
    Part integer, fraction, exponentPart;
    size_t exponentToken = 0;
    int stage = 0; // 0 integer, 1 decimals, 2 exponent
    std::vector<size_t> points;
    for (size_t k = 0; k < section.tokens.size(); ++k) {
        const Token& t = section.tokens[k];
        if (t.type == TokenType::DecimalPoint && stage == 0) {
            stage = 1;
            points.push_back(k);
        } else if (t.type == TokenType::Exponent && stage < 2) {
            stage = 2;
            exponentToken = k;
        } else if (t.type == TokenType::Digit) {
            (stage == 0 ? integer : stage == 1 ? fraction : exponentPart).add(k, t);
        } else if (t.type == TokenType::DecimalPoint) {
            points.push_back(k);
        }
    }
    // The exponent is a multiple of the number of integer places, whatever they are ("##0.0E+0"
    // is engineering notation, "00.00E+00" shows 123 as 01.23E+02), as the spreadsheet
    // application writes it. A percent sign beside an exponent shows but does not scale.
    const int k = std::max(integer.size(), 1);
    const Decimal d = Decimal::of(magnitude);
    int exponent = 0;
    Decimal mantissa = d;
    if (!d.isZero()) {
        const int leading = d.exponent - 1; // power of ten of the first digit
        exponent = static_cast<int>(std::floor(double(leading) / k)) * k;
        for (int attempt = 0; attempt < 2; ++attempt) {
            mantissa = d;
            mantissa.exponent -= exponent;
            mantissa.roundToDecimals(fraction.size());
            if (mantissa.exponent <= k)
                break;
            exponent += k; // rounding carried into a new digit
        }
    }
    std::vector<QString> placed(section.tokens.size());
    const auto integerTexts =
        placeInteger(mantissa.integerDigits(), integer.placeholders, false, 0);
    for (int j = 0; j < integer.size(); ++j)
        placed[integer.tokens[j]] = integerTexts[j];
    const auto fractionTexts =
        placeFraction(mantissa.fractionDigits(fraction.size()), fraction.placeholders, 0);
    for (int j = 0; j < fraction.size(); ++j)
        placed[fraction.tokens[j]] = fractionTexts[j];
    for (const size_t p : points)
        placed[p] = QStringLiteral(".");
    const QString& written = section.tokens[exponentToken].text;
    const QString sign = exponent < 0             ? QStringLiteral("-")
                         : written.endsWith(u'+') ? QStringLiteral("+")
                                                  : QString();
    placed[exponentToken] = written.left(1) + sign;
    const auto exponentTexts =
        placeInteger(std::to_string(std::abs(exponent)), exponentPart.placeholders, false, 0);
    for (int j = 0; j < exponentPart.size(); ++j)
        placed[exponentPart.tokens[j]] = exponentTexts[j];
    writeSection(section, placed, negative, out);
}

// The fraction n/d with d ≤ maxDenominator nearest to x (0 ≤ x < 1 or any x without a whole
// part); the smallest denominator wins a tie.
std::pair<qint64, qint64> nearestFraction(double x, qint64 maxDenominator) {
    qint64 bestN = std::llround(x), bestD = 1;
    double bestError = std::fabs(x - double(bestN));
    for (qint64 d = 2; d <= maxDenominator && bestError > 0; ++d) {
        const qint64 n = std::llround(x * double(d));
        const double error = std::fabs(x - double(n) / double(d));
        if (error < bestError - 1e-12) {
            bestError = error;
            bestN = n;
            bestD = d;
        }
    }
    return {bestN, bestD};
}

void renderFraction(const Section& section, double magnitude, bool negative, RenderedSection& out) {
    const auto& tokens = section.tokens;
    size_t bar = 0;
    while (tokens[bar].type != TokenType::FractionBar)
        ++bar;
    // The numerator is the run of placeholders just before the bar, the whole part any
    // placeholders before that.
    size_t numeratorStart = bar;
    while (numeratorStart > 0 && tokens[numeratorStart - 1].type == TokenType::Digit)
        --numeratorStart;
    Part whole, numerator, denominator;
    for (size_t k = 0; k < numeratorStart; ++k)
        if (tokens[k].type == TokenType::Digit)
            whole.add(k, tokens[k]);
    for (size_t k = numeratorStart; k < bar; ++k)
        numerator.add(k, tokens[k]);
    size_t afterDenominator = bar + 1;
    while (afterDenominator < tokens.size() && tokens[afterDenominator].type == TokenType::Digit) {
        denominator.add(afterDenominator, tokens[afterDenominator]);
        ++afterDenominator;
    }
    qint64 fixedDenominator = 0;
    qsizetype fixedDigits = 0;
    if (denominator.size() == 0) {
        const QString& literal = tokens[bar + 1].text;
        while (fixedDigits < literal.size() && literal[fixedDigits].isDigit())
            ++fixedDigits;
        fixedDenominator = literal.left(fixedDigits).toLongLong();
    }

    const bool hasWhole = whole.size() > 0;
    const double scaled = magnitude * std::pow(100.0, section.percentCount);
    // Held within qint64 (the conversion of a larger double is undefined); such numbers have no
    // fraction digits left anyway.
    qint64 wholeValue = hasWhole ? static_cast<qint64>(std::min(std::floor(scaled), 9.0e18)) : 0;
    const double rest = scaled - double(wholeValue);
    qint64 n = 0, d = 1;
    if (fixedDenominator > 0) {
        d = fixedDenominator;
        n = std::llround(rest * double(d));
    } else {
        const int places = std::min(denominator.size(), 5);
        std::tie(n, d) = nearestFraction(rest, static_cast<qint64>(std::pow(10, places)) - 1);
    }
    if (hasWhole && n == d) {
        ++wholeValue;
        n = 0;
    }

    // A whole number shows its whole part (at least "0") and blanks where the fraction would be.
    const bool blankFraction = hasWhole && n == 0;
    std::vector<QString> placed(tokens.size());
    const std::string wholeDigits = wholeValue > 0 ? std::to_string(wholeValue) : std::string();
    auto wholeTexts = placeInteger(wholeDigits, whole.placeholders, false, section.dbNum);
    if (blankFraction && wholeValue == 0)
        wholeTexts.back() = QStringLiteral("0");
    for (int j = 0; j < whole.size(); ++j)
        placed[whole.tokens[j]] = wholeTexts[j];
    const auto numeratorTexts =
        placeInteger(std::to_string(n), numerator.placeholders, false, section.dbNum);
    for (int j = 0; j < numerator.size(); ++j)
        placed[numerator.tokens[j]] = numeratorTexts[j];
    placed[bar] = QStringLiteral("/");
    // Denominators are written from the left; ? keeps their width with trailing blanks.
    const QString den = QString::number(d);
    for (int j = 0; j < denominator.size(); ++j) {
        QString& target = placed[denominator.tokens[j]];
        if (j < den.size())
            target = den.mid(j, 1);
        else if (denominator.placeholders[j] == u'?')
            target = QStringLiteral(" ");
        if (j == denominator.size() - 1 && den.size() > denominator.size())
            target += den.mid(denominator.size());
    }

    const size_t blankFrom = blankFraction ? whole.tokens.back() + 1 : tokens.size();
    const size_t blankTo = denominator.size() > 0 ? afterDenominator : bar + 2;
    int blankWidth = 0;
    if (negative)
        out.append(u'-');
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (k >= blankFrom && k < blankTo) {
            const bool fixedLiteral = k == bar + 1 && fixedDigits > 0;
            blankWidth += t.type != TokenType::Literal ? 1
                          : fixedLiteral               ? static_cast<int>(fixedDigits)
                                                       : static_cast<int>(t.text.size());
            if (k + 1 == blankTo) {
                out.append(QString(blankWidth, u' '));
                if (fixedLiteral)
                    out.append(QStringView(t.text).mid(fixedDigits));
            }
            continue;
        }
        if (t.type == TokenType::Digit || t.type == TokenType::FractionBar)
            out.append(placed[k]);
        else if (t.type == TokenType::Percent)
            out.append(u'%');
        else if (t.type == TokenType::DecimalPoint)
            out.append(u'.');
        else
            out.appendCommon(t);
    }
}

} // namespace

bool RenderedSection::appendCommon(const Token& t) {
    switch (t.type) {
    case TokenType::Literal:
        text_ += t.text;
        return true;
    case TokenType::Spacing:
        text_ += u' ';
        return true;
    case TokenType::Fill:
        if (fillPosition_ < 0) {
            fillPosition_ = text_.size();
            fillCharacter_ = t.text.isEmpty() ? QChar(u' ') : t.text[0];
        }
        return true;
    default:
        return false;
    }
}

void renderNumberSection(const Section& section, double magnitude, bool negative,
                         RenderedSection& out) {
    if (section.kind == SectionKind::Scientific)
        renderScientific(section, magnitude, negative, out);
    else if (section.kind == SectionKind::Fraction)
        renderFraction(section, magnitude, negative, out);
    else if (section.hasGeneral)
        renderWithGeneral(section, magnitude, negative, out);
    else
        renderPlain(section, magnitude, negative, out);
}

// General: at most 11 characters, the minus sign not counted. Numbers from 1E-9 to below 1E+11
// are written in fixed notation with as many decimals as fit, rounded, trailing zeros dropped;
// below 1E-4 only when every significant digit fits. Everything else is scientific with a
// mantissa of up to six significant digits (five with a three-digit exponent) and an exponent
// of at least two digits: 123456789012 shows "1.23457E+11", 0.0000123456 "1.23456E-05".
QString generalNumberText(double value) {
    constexpr int kWidth = 11;
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const Decimal d = Decimal::of(std::fabs(value));
    const int leading = d.exponent - 1; // power of ten of the first digit
    if (leading >= -9 && leading <= 10) {
        const int wholeLength = std::max(d.exponent, 1);
        const bool exactOnly = leading <= -5;
        const int exactLength = 2 - d.exponent + static_cast<int>(d.digits.size());
        if (!exactOnly || exactLength <= kWidth) {
            Decimal r = d;
            r.roundToDecimals(std::max(kWidth - wholeLength - 1, 0));
            if (r.exponent <= kWidth && !r.isZero()) {
                std::string whole = r.integerDigits();
                if (whole.empty())
                    whole = "0";
                const int decimals = std::max(static_cast<int>(r.digits.size()) - r.exponent, 0);
                QString text = sign + fromDigits(whole);
                if (decimals > 0)
                    text += u'.' + fromDigits(r.fractionDigits(decimals));
                return text;
            }
        }
    }
    Decimal m = d;
    int power = leading;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int exponentDigits = std::abs(power) >= 100 ? 3 : 2;
        m = d;
        m.keepSignificant(kWidth - 3 - exponentDigits); // the point and "E+" take three
        if (m.exponent - 1 == power)
            break;
        power = m.exponent - 1;
    }
    QString text = sign + QChar::fromLatin1(m.digits[0]);
    if (m.digits.size() > 1)
        text += u'.' + fromDigits(m.digits.substr(1));
    text += power < 0 ? u"E-" : u"E+";
    text += QString::number(std::abs(power)).rightJustified(2, u'0');
    return text;
}

namespace {
constexpr std::array<char16_t, 10> kKanjiDigits{u'〇', u'一', u'二', u'三', u'四',
                                                u'五', u'六', u'七', u'八', u'九'};
constexpr std::array<char16_t, 10> kFormalDigits{u'〇', u'壱', u'弐', u'参', u'四',
                                                 u'伍', u'六', u'七', u'八', u'九'};

QChar dbNumDigit(int digit, int dbNum) {
    if (dbNum == 1)
        return QChar(kKanjiDigits[digit]);
    if (dbNum == 2)
        return QChar(kFormalDigits[digit]);
    return QChar(char16_t(0xFF10 + digit));
}
} // namespace

QString dbNumDigits(QStringView asciiDigits, int dbNum) {
    QString out;
    out.reserve(asciiDigits.size());
    for (const QChar c : asciiDigits)
        out += c.isDigit() && c.unicode() < 128 ? dbNumDigit(c.unicode() - u'0', dbNum) : c;
    return out;
}

QString dbNumNumber(qint64 n, int dbNum) {
    if (dbNum == 3 || n <= 0)
        return dbNumDigits(QString::number(n), dbNum);
    const bool formal = dbNum == 2;
    const std::array<QStringView, 3> small = formal
                                                 ? std::array<QStringView, 3>{u"拾", u"百", u"阡"}
                                                 : std::array<QStringView, 3>{u"十", u"百", u"千"};
    const std::array<QStringView, 4> large =
        formal ? std::array<QStringView, 4>{u"", u"萬", u"億", u"兆"}
               : std::array<QStringView, 4>{u"", u"万", u"億", u"兆"};
    QString out;
    for (int group = 3; group >= 0; --group) {
        const qint64 unit = static_cast<qint64>(std::pow(10000.0, group));
        const int part = static_cast<int>((n / unit) % 10000);
        if (part == 0)
            continue;
        for (int place = 3; place >= 0; --place) {
            const int digit = part / static_cast<int>(std::pow(10, place)) % 10;
            if (digit == 0)
                continue;
            // 十, 百 and 千 stand alone for one of them in everyday numerals.
            if (digit != 1 || place == 0 || formal)
                out += dbNumDigit(digit, dbNum);
            if (place > 0)
                out += small[place - 1];
        }
        out += large[group];
    }
    return out;
}

} // namespace xl::format_detail
