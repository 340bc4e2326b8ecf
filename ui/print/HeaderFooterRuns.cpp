#include "ui/print/HeaderFooterRuns.h"

namespace ui {

namespace {

// Whether the code after an "&" at `i` sets the look rather than standing for a text.
bool isLookCode(QChar code) {
    return code == u'"' || code.isDigit() || QStringView(u"BIUESXYKbiuesxyk").contains(code);
}

// Applies the look code at `i` (just after its "&") and returns the index after it.
qsizetype applyLook(QStringView text, qsizetype i, HeaderFooterRun& look) {
    const QChar c = text[i];
    if (c == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        const QStringView spec = text.mid(i + 1, end - i - 1);
        const qsizetype comma = spec.indexOf(u',');
        const QStringView family = comma < 0 ? spec : spec.left(comma);
        const QStringView style = comma < 0 ? QStringView() : spec.mid(comma + 1);
        if (family != u"-")
            look.family = family.toString();
        look.bold = style.contains(u"Bold", Qt::CaseInsensitive) || style.contains(u"太字");
        look.italic = style.contains(u"Italic", Qt::CaseInsensitive) || style.contains(u"斜体");
        return close < 0 ? text.size() : close + 1;
    }
    if (c.isDigit()) {
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        look.size = text.mid(i, end - i).toInt();
        return end;
    }
    switch (c.toUpper().unicode()) {
    case u'B':
        look.bold = !look.bold;
        return i + 1;
    case u'I':
        look.italic = !look.italic;
        return i + 1;
    case u'U':
    case u'E':
        look.underline = !look.underline;
        return i + 1;
    case u'S':
        look.strikeOut = !look.strikeOut;
        return i + 1;
    case u'K': {
        qsizetype end = i + 1;
        while (end < text.size() && end - i <= 6 &&
               (text[end].isDigit() || QStringView(u"ABCDEFabcdef+-").contains(text[end])))
            ++end;
        const QStringView code = text.mid(i + 1, end - i - 1);
        if (code.size() == 6 && !code.contains(u'+') && !code.contains(u'-'))
            look.color = QColor(u'#' + code.toString());
        return end;
    }
    default:
        return i + 1; // superscript and subscript print as the text around them
    }
}

} // namespace

std::vector<HeaderFooterRun> headerFooterRuns(QStringView section, const xl::PrintedPage& page) {
    std::vector<HeaderFooterRun> runs;
    HeaderFooterRun look;
    qsizetype start = 0;
    auto close = [&](qsizetype end) {
        if (end > start) {
            HeaderFooterRun run = look;
            run.text = xl::printedHeaderFooter(section.mid(start, end - start), page);
            if (!run.text.isEmpty())
                runs.push_back(std::move(run));
        }
    };
    for (qsizetype i = 0; i + 1 < section.size(); ++i) {
        if (section[i] != u'&')
            continue;
        if (section[i + 1] == u'&') {
            ++i; // an ampersand printed as text
            continue;
        }
        if (!isLookCode(section[i + 1]))
            continue;
        close(i);
        i = applyLook(section, i + 1, look) - 1;
        start = i + 1;
    }
    close(section.size());
    return runs;
}

} // namespace ui
