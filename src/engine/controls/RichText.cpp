/*
 * Cuts the text at the tags one expression recognises and feeds an HtmlWriter in order: the text
 * between tags to Write(), which wraps it in a span of the styles in force, and each tag to
 * Apply(), which changes those styles or ends the line. Finish() closes the last line and so comes
 * last. The title face that the one-argument form uses is read at each call, so setting another
 * affects later conversions, not HTML already made.
 */
#include "engine/controls/RichText.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

/// Collects styled runs into lines. A line with positions becomes a table with a column for each.
class HtmlWriter
{
public:
    explicit HtmlWriter(const TitleFace& title) : _title(title) {}

    void Write(const QString& text)
    {
        if (text.isEmpty())
            return;
        // HTML would fold a run of spaces into one; pre-wrap keeps them.
        QString style = "white-space:pre-wrap;";
        if (_bold > 0)
            style += "font-weight:700;";
        if (!_sizes.isEmpty())
            style += QString("font-size:%1px;").arg(_sizes.last());
        if (IsTitle())
            style += QString("font-family:'%1';").arg(_title.family);
        _columns.last().html += "<span style=\"" + style + "\">" + text.toHtmlEscaped() + "</span>";
    }

    void Apply(const QString& tag)
    {
        // "<pos=12,5%>" gives 12.5; a tag without "=" gives 0, which its branch does not use.
        // Closing tags with nothing open change nothing. A position left of the previous one is
        // moved up to it, so that no column gets a negative width.
        const double number = tag.section('=', 1).remove('%').remove('>').replace(',', '.').toDouble();
        if (tag == "<b>")
            ++_bold;
        else if (tag == "</b>")
            _bold = std::max(0, _bold - 1);
        else if (tag.startsWith("<size"))
            _sizes.append(std::max(1, qRound(number)));
        else if (tag == "</size>")
            _sizes.resize(std::max<qsizetype>(0, _sizes.size() - 1));
        else if (tag.startsWith("<pos"))
            _columns.append(Column{std::clamp(number, _columns.last().start, 100.0), {}});
        else if (tag != "</pos>")
            EndLine();
    }

    QString Finish()
    {
        EndLine();
        return _html;
    }

private:
    struct Column
    {
        double start = 0;
        QString html;
    };

    // Bold text with no size tag around it stays in the text's own face, as its size is not known
    // here.
    bool IsTitle() const
    {
        return _bold > 0 && !_sizes.isEmpty() && _title.fromSize > 0 && _sizes.last() >= _title.fromSize &&
               !_title.family.isEmpty();
    }

    void EndLine()
    {
        const bool isTable = _columns.size() > 1;
        // A table breaks the line by itself, so a break is written only between two plain lines,
        // ahead of the second.
        if (isTable)
            WriteTable();
        else
            _html += (_afterPlainLine ? "<br>" : "") + _columns.first().html;
        _afterPlainLine = !isTable;
        _columns = {Column()};
    }

    void WriteTable()
    {
        _html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>";
        for (qsizetype index = 0; index < _columns.size(); ++index) {
            const Column& column = _columns[index];
            // Columns at 0, 30 and 60 get 30, 30 and 40 percent. A line that opens with a position
            // keeps its empty first column as the gap on the left. A column without width is
            // dropped unless it holds text.
            const double width = (index + 1 < _columns.size() ? _columns[index + 1].start : 100) - column.start;
            if (width > 0 || !column.html.isEmpty())
                _html += QString("<td align=\"left\" width=\"%1%\">").arg(width) + column.html + "</td>";
        }
        _html += "</tr></table>";
    }

    TitleFace _title;
    QString _html;
    QList<Column> _columns{Column()};
    QList<int> _sizes;
    int _bold = 0;
    bool _afterPlainLine = false;
};

TitleFace& KitTitleFace()
{
    static TitleFace face;
    return face;
}

} // namespace

void SetRichTextTitleFace(TitleFace face)
{
    KitTitleFace() = std::move(face);
}

QString RichTextToHtml(const QString& text)
{
    return RichTextToHtml(text, KitTitleFace());
}

QString RichTextToHtml(const QString& text, const TitleFace& title)
{
    // What does not match in full stays text and is escaped: "<size=1000>" has a digit too many.
    static const QRegularExpression tags(
        R"(\r?\n|<br ?/?>|</?b>|</size>|</pos>|<size=\d{1,3}([.,]\d+)?>|<pos=\d{1,3}([.,]\d+)?%>)");
    HtmlWriter writer(title);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        writer.Write(text.mid(done, tag.capturedStart() - done));
        writer.Apply(tag.captured());
        done = tag.capturedEnd();
    }
    writer.Write(text.mid(done));
    return writer.Finish();
}

std::optional<QColor> ColourFromText(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QColor colour = QColor::fromString(*text);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

} // namespace kestrova
