// The word searches of whole parts agree with QByteArrayView's plain searches, the word at
// either end, overlapping itself, repeated, or absent.
#include "xl/io/ByteSearch.h"

#include <QByteArray>
#include <gtest/gtest.h>

using xl::io::containsAnyWord;
using xl::io::containsWord;
using xl::io::findLastWord;
using xl::io::findWord;

TEST(ByteSearch, FindsWhatThePlainSearchFinds) {
    const QByteArray longText = QByteArray(5000, 'x') + "</sheetData>" + QByteArray(3000, 'y') +
                                "</sheetData>" + QByteArray(17, 'z');
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", ""},
        {"abc", ""},
        {"", "a"},
        {"abc", "abc"},
        {"abcabc", "abc"},
        {"aaaa", "aa"},
        {"xyzab", "ab"},
        {"abxyz", "ab"},
        {"abxab", "b"},
        {"abc", "abcd"},
        {"a graphicFrame b graphicFrame", "graphicFrame"},
        {"graphicFram", "graphicFrame"},
        {longText, "</sheetData>"},
        {longText, "</sheetDat>"},
        {longText, "z"},
    };
    for (const auto& [text, word] : cases) {
        SCOPED_TRACE(text.left(40).toStdString() + " / " + word.toStdString());
        const QByteArrayView t(text), w(word);
        EXPECT_EQ(findWord(t, w), t.indexOf(w));
        EXPECT_EQ(containsWord(t, w), t.contains(w));
        EXPECT_EQ(findLastWord(t, w), t.lastIndexOf(w));
        for (qsizetype from = 0; from <= text.size() && from < 12; ++from)
            EXPECT_EQ(findWord(t, w, from), t.indexOf(w, from)) << from;
        EXPECT_EQ(findWord(t, w, text.size() + 1), -1);
    }
}

// The search for any of several words finds one wherever the search for each finds it: at
// either end, one word inside another, words of other lengths, their beginnings alike.
TEST(ByteSearch, FindsAnyOfSeveralWordsAsEachSearchFindsIt) {
    const QByteArray padding(3000, 'a');
    const QByteArray texts[] = {
        "",
        "graphicFrame",
        "contentPart",
        "AlternateContent",
        "xAlternateContenx contentPar graphicFram",
        padding + "contentPart",
        "contentPart" + padding,
        padding + "AlternateContent" + padding,
        padding + "alternateContent graphicframe ContentPart" + padding,
        "AlternateConte" + QByteArray("ntentPart"),
        "graphicFrametPart",
        "ab",
        "abc",
        "xxabcxx",
        "bcd",
    };
    const std::vector<QByteArrayView> wordSets[] = {
        {"graphicFrame", "contentPart", "AlternateContent"},
        {"abc", "bc"},
        {"bcd", "abcd", "cd"},
        {"a"},
    };
    for (const auto& words : wordSets) {
        for (const QByteArray& text : texts) {
            SCOPED_TRACE(text.left(40).toStdString() + " / " +
                         words.front().toByteArray().toStdString());
            bool any = false;
            for (const QByteArrayView word : words)
                any = any || QByteArrayView(text).contains(word);
            bool found = false;
            if (words.size() == 1)
                found = containsAnyWord(text, {words[0]});
            else if (words.size() == 2)
                found = containsAnyWord(text, {words[0], words[1]});
            else
                found = containsAnyWord(text, {words[0], words[1], words[2]});
            EXPECT_EQ(found, any);
        }
    }
    EXPECT_FALSE(containsAnyWord("abc", {}));
    EXPECT_TRUE(containsAnyWord("abc", {"x", ""}));
}
