#include "analytics/AnalyticsContext.h"

#include "core/Format.h"

namespace kestrova {

namespace {

/// The class's own name, without its namespace or the suffix that a template adds.
QString TypeNameOf(const QObject& object)
{
    return QString::fromLatin1(object.metaObject()->className()).section("::", -1).section("_QML", 0, 0);
}

QString ObjectNameOf(const QObject& object)
{
    return object.objectName().isEmpty() ? TypeNameOf(object) : object.objectName();
}

} // namespace

QString AnalyticsContext::ScreenName() const
{
    for (const auto* fact : {&TopDialog, &CurrentScreen}) {
        if (const QObject* shown = (*fact)().value_or(nullptr))
            return ObjectNameOf(*shown);
    }
    return "unknown";
}

QString AnalyticsContext::DescribeCurrentScreen() const
{
    const QObject* screen = CurrentScreen().value_or(nullptr);
    return screen ? Format("{0} ({1})", ObjectNameOf(*screen), TypeNameOf(*screen)) : QString();
}

} // namespace kestrova
