/*
 * Names the screen or dialog on display for analytics events, from what other code has provided to
 * the context's facts.
 */
#include "analytics/AnalyticsContext.h"

#include "core/Format.h"

namespace kestrova {

namespace {

/// The name of the object's class, not of the type that a template derives from it.
QString TypeNameOf(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    // QML gives derived types names such as Shop_QMLTYPE_3, so this climbs to the first class
    // without that mark. The namespace is cut off afterwards.
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return QString::fromLatin1(type->className()).section("::", -1);
}

QString ObjectNameOf(const QObject& object)
{
    return object.objectName().isEmpty() ? TypeNameOf(object) : object.objectName();
}

} // namespace

QString AnalyticsContext::ScreenName() const
{
    for (const auto* fact : {&TopDialog, &CurrentScreen}) {
        // An absent answer and a null object count alike, so without an open dialog the current
        // screen is tried.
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
