#pragma once

#include "foundation/pictures/DrawingFontCost.h"
#include "foundation/pictures/PictureDecoder.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <utility>

// What a drawing's style costs to apply, counted while its structure is read: the renderer matches every rule of its
// style sheets as it parses, before the drawing's own bounds can see anything.
namespace kestrova::PictureStructure::detail {

/// What a declaration applied to an element costs, in the units of MostStyleWork, beside a selector tried on it.
inline constexpr double AppliedWork = 8;

/// The declarations of a style, `name: value` each, split at each `;`: one in quotes splits too, which over-counts.
template <class Each>
void ForEachDeclaration(QStringView style, Each each)
{
    for (const QStringView declaration : style.tokenize(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        each(declaration.left(colon).trimmed(), colon < 0 ? QStringView() : declaration.sliced(colon + 1).trimmed());
    }
}

/// What the style of a drawing costs to apply, from its elements and its style sheets, before anything is drawn. The
/// renderer tries each selector of a style sheet on each element that its index leaves: those of the id that the
/// selector's last part names, else those of its element's name, else all. A selector of several parts is tried on
/// the element's ancestors too, each a part at a time, and one of a `~` on every sibling before each of them, each
/// step back as costly as the siblings before it: one such rule over 1,000, 2,000 and 4,000 rectangles took 0.1, 0.6
/// and 5.4 s. One of a `+` finds the sibling before, a step as costly, more cheaply: ten rules over 15,000 rectangles
/// took 0.6 s. A class is found by splitting the element's class list.
/// Each declaration of a selector is applied to each element that it matches.
class StyleCost
{
public:
    /// The element `name` at `depth`, with `id` and the classes of `classes`, `back` siblings before it and its
    /// ancestors.
    void AddElement(QStringView name, QStringView id, QStringView classes, int depth, qint64 back)
    {
        // A class list costs its splitting for each selector tried on it: 100,000 tries on lists of 12 kB took 0.9 s.
        const double tried = 1 + double(classes.size()) / 64;
        for (Elements* elements :
             {&_all, &_byName[name.toString().toLower()], id.isEmpty() ? nullptr : &_byId[id.toString()]}) {
            if (elements == nullptr)
                continue;
            ++elements->count;
            elements->tried += tried;
            elements->triedUp += tried * (1 + depth);
            elements->triedBack += tried * (1 + depth + double(back) + double(back) * double(back) / 256);
            elements->triedBeside += tried * (1 + depth + double(back) / 128);
        }
    }

    /// A style element, a style sheet of its own: each element is looked up in each.
    void AddSheet() { _sheets.append(QString()); }
    /// Text of the style element last added.
    void AddSheetText(QStringView text)
    {
        _isEscaped = _isEscaped || text.contains(u'\\');
        _sheets.last() += text;
    }

    /// The declarations of an element's style attribute, where a comment is as white space, as in a style sheet.
    void AddStyle(QStringView style)
    {
        _isEscaped = _isEscaped || style.contains(u'\\');
        ForEachDeclaration(WithoutComments(style),
                           [this](QStringView name, QStringView value) { AddDeclaration(name, value); });
    }

    void AddDeclaration(QStringView name, QStringView value) { _fonts.AddDeclaration(name, value); }

    /// The fonts and runs of the drawing's texts.
    FontCost& Fonts() { return _fonts; }

    /// Whether the style sheets cost at most the most work, and the drawing's texts at most what FontCost allows. A
    /// style of escapes is refused, as they would hide a selector or a property from the count, and the game's
    /// drawings use none.
    bool IsWithinBounds()
    {
        if (_isEscaped)
            return false;
        double work = 0;
        for (const QString& sheet : std::as_const(_sheets)) {
            work += double(_all.count) + SheetWork(WithoutComments(sheet));
            if (!(work <= picture_limits::MostStyleWork))
                return false;
        }
        return _fonts.IsWithinBounds();
    }

private:
    struct Elements
    {
        qint64 count = 0;
        double tried = 0;
        double triedUp = 0;
        double triedBack = 0;
        double triedBeside = 0;
    };

    static QString WithoutComments(QStringView sheet)
    {
        QString without;
        qsizetype from = 0;
        for (qsizetype at = sheet.indexOf(u"/*"); at >= 0; at = sheet.indexOf(u"/*", from)) {
            without += sheet.sliced(from, at - from);
            const qsizetype end = sheet.indexOf(u"*/", at + 2);
            from = end < 0 ? sheet.size() : end + 2;
        }
        return without += sheet.sliced(from);
    }

    /// The end of the block whose `{` is at `at`, past its `}`, counting the blocks within it.
    static qsizetype BlockEnd(QStringView sheet, qsizetype at)
    {
        for (int open = 0; at < sheet.size(); ++at) {
            open += sheet[at] == u'{' ? 1 : sheet[at] == u'}' ? -1 : 0;
            if (open == 0)
                return at + 1;
        }
        return sheet.size();
    }

    /// The work of the rules of `sheet`. Those of an at-rule, such as a media rule, are never applied: the renderer
    /// names no medium.
    double SheetWork(QStringView sheet)
    {
        double work = 0;
        for (qsizetype at = 0; at < sheet.size() && work <= picture_limits::MostStyleWork;) {
            while (at < sheet.size() && sheet[at].isSpace())
                ++at;
            if (at < sheet.size() && sheet[at] == u'@') {
                // An at-rule ends at its `;`, such as an import, or with its block.
                while (at < sheet.size() && sheet[at] != u';' && sheet[at] != u'{')
                    ++at;
                at = at < sheet.size() && sheet[at] == u'{' ? BlockEnd(sheet, at) : at + 1;
                continue;
            }
            const qsizetype open = sheet.indexOf(u'{', at);
            if (open < 0)
                break;
            const QStringView head = sheet.sliced(at, open - at).trimmed();
            const qsizetype close = sheet.indexOf(u'}', open);
            const qsizetype end = close < 0 ? sheet.size() : close;
            work += RuleWork(head, sheet.sliced(open + 1, end - open - 1));
            at = end + 1;
        }
        return work;
    }

    double RuleWork(QStringView selectors, QStringView declarations)
    {
        double applied = 0;
        ForEachDeclaration(declarations, [&](QStringView name, QStringView value) {
            ++applied;
            AddDeclaration(name, value);
        });
        double work = 0;
        for (QStringView selector : selectors.tokenize(u',')) {
            selector = selector.trimmed();
            const Elements& tried = TriedOn(LastPart(selector));
            // Its simple selectors, each a part or a class, id, attribute or pseudo-class within one; an ancestor is
            // tried a part at a time, at most the largest.
            double simple = 1, part = 1, largestPart = 1;
            bool isOfParts = false, isOfSiblings = false, isOfNeighbours = false;
            for (qsizetype at = 0; at < selector.size(); ++at) {
                const QChar c = selector[at];
                if (c == u'.' || c == u'#' || c == u'[' || c == u':') {
                    ++simple;
                    largestPart = std::max(largestPart, ++part);
                }
                isOfSiblings = isOfSiblings || c == u'~';
                isOfNeighbours = isOfNeighbours || c == u'+';
                if (IsCombinator(c) && at > 0 && !IsCombinator(selector[at - 1])) {
                    isOfParts = true;
                    ++simple;
                    part = 1;
                }
            }
            const double steps = isOfSiblings     ? tried.triedBack
                                 : isOfNeighbours ? tried.triedBeside
                                 : isOfParts      ? tried.triedUp
                                                  : 0;
            work += simple * tried.tried + largestPart * steps + AppliedWork * applied * double(tried.count);
        }
        return work;
    }

    static bool IsCombinator(QChar c) { return c.isSpace() || c == u'>' || c == u'+' || c == u'~'; }

    static QStringView LastPart(QStringView selector)
    {
        selector = selector.trimmed();
        qsizetype at = selector.size();
        while (at > 0 && !IsCombinator(selector[at - 1]))
            --at;
        return selector.sliced(at);
    }

    /// The elements that the index leaves a selector whose last part is `part` to be tried on.
    const Elements& TriedOn(QStringView part)
    {
        const auto name = [&](qsizetype from) {
            qsizetype end = from;
            while (end < part.size() && !QStringView(u".#[:").contains(part[end]))
                ++end;
            return part.sliced(from, end - from).toString();
        };
        if (const qsizetype hash = part.indexOf(u'#'); hash >= 0)
            return _byId[name(hash + 1)];
        if (const QString element = name(0); !element.isEmpty() && element != u"*")
            return _byName[element.toLower()];
        return _all;
    }

    Elements _all;
    QHash<QString, Elements> _byName;
    QHash<QString, Elements> _byId;
    QStringList _sheets;
    FontCost _fonts;
    bool _isEscaped = false;
};

} // namespace kestrova::PictureStructure::detail
