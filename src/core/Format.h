#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace kestrova {

namespace detail {
QString FillPlaceholders(const QString& pattern, const QStringList& values);
}

/// A value as culture-independent text. An absent value is empty; an enumerator is its name where it has one.
template <class T>
QString ToText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(value, 'g', sizeof(T) == sizeof(float) ? 7 : 15);
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else if constexpr (std::is_enum_v<T> && requires { EnumName(value); })
        return EnumName(value);
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<qint64>(value));
    else if constexpr (std::is_base_of_v<std::exception, T>)
        return QString::fromUtf8(value.what());
    else if constexpr (std::is_same_v<T, std::string>)
        return QString::fromStdString(value);
    else if constexpr (requires { value.has_value(); })
        return value ? ToText(*value) : QString();
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return QString(value);
}

/// Fills "{0}", "{1}" ... with the arguments. Braces in an argument, or without an argument, stay as they are.
template <class... Args>
QString Format(const QString& pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return pattern;
    else
        return detail::FillPlaceholders(pattern, {ToText(args)...});
}

} // namespace kestrova
