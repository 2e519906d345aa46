// The field and record readers every loader uses.
#include "FuzzInput.h"
#include "core/Reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [name, text] = fuzz::NameAndText(data, size);

    const std::optional<QString> field = TaggedField(text, name);
    fuzz::Require(field == TaggedField(QStringView(text), name), "the two field readers agree");
    fuzz::Require(!field || field->size() <= text.size(), "a field is part of its text");
    fuzz::Require(field.has_value() == text.contains(name + QLatin1Char('[')), "a field exists when its name does");

    // The name as an element's tag.
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const QStringList blocks = RecordBlocks(text, open, close);
    const QList<QStringView> views = RecordBlockViews(text, open, close);
    fuzz::Require(blocks.size() == views.size(), "as many blocks as views");
    for (qsizetype i = 0; i < blocks.size(); ++i) fuzz::Require(blocks[i] == views[i], "each block equals its view");
    // Opening tags counted left to right without overlap (QString::count counts a tag such as
    // "<a><a>" inside "<a><a><a>" twice).
    qsizetype tags = 0;
    for (qsizetype at = open.isEmpty() ? -1 : text.indexOf(open); at >= 0; at = text.indexOf(open, at + open.size()))
        ++tags;
    fuzz::Require(blocks.size() == tags, "one block per opening tag");
    ResultMarker(text, name);
    return 0;
}
