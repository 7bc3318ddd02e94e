/*
 * Listens to the parent item's scale and logs each change with the call stack and the types of the
 * item and its children. The stack is useful because a direct signal runs its slot inside the call
 * that made the change.
 */
#include "ui/widgets/utility/ScaleDebugger.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"
#include <execinfo.h>

namespace kestrova {

namespace {

QString CallersStack()
{
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // The names and their array are one allocation, so a single free() releases both.
    const std::unique_ptr<char*, decltype(&free)> names(backtrace_symbols(frames.data(), count), free);
    QStringList lines;
    // Skips this function's own frame; null names give an empty text.
    for (int i = 1; names && i < count; ++i)
        lines.append(names.get()[i]);
    return lines.join('\n');
}

} // namespace

void ScaleDebugger::OnCreate()
{
    connect(parentItem(), &QQuickItem::scaleChanged, this, &ScaleDebugger::Report);
}

void ScaleDebugger::Report() const
{
    const QQuickItem* item = parentItem();
    QStringList parts{Templates::ShortName(*item->metaObject())};
    for (const QQuickItem* child : item->childItems())
        parts.append(Templates::ShortName(*child->metaObject()));
    Log::Error("Scale changed on {0}! New scale: {1}\nStackTrace:\n{2}\nComponents: {3}", item->objectName(),
               item->scale(), CallersStack(), parts.join(", "));
}

} // namespace kestrova
