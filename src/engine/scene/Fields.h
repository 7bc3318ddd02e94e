#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

// clang-format off

// How a class and its template meet. These macros follow Q_OBJECT and QML_ELEMENT at the top of the class.

/// A part that the template must assign: `FIELD(Label, txtTitle)`, or `FIELD(QQuickItem, content)` for any item.
#define FIELD(Type, name)                                                                                              \
    Q_PROPERTY(Type* name MEMBER name REQUIRED)                                                                        \
protected:                                                                                                             \
    Type* name = nullptr;                                                                                              \
                                                                                                                       \
private:

/// A part that only some templates of the class have.
#define OPTIONAL_FIELD(Type, name)                                                                                     \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
protected:                                                                                                             \
    Type* name = nullptr;                                                                                              \
                                                                                                                       \
private:

/// A part that a frame inside the template hands over as it is created, unless the template assigns it itself. A
/// template's root that is left without it fails at load, by name, as with FIELD.
#define FRAME_FIELD(Type, name)                                                                                        \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
    Q_CLASSINFO("FrameField", #name)                                                                                   \
protected:                                                                                                             \
    Type* name = nullptr;                                                                                              \
                                                                                                                       \
private:

/// Several parts of one type, assigned as `name: [first, second]`.
#define FIELD_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property)                                                        \
    QQmlListProperty<Type> name##Property() { return {this, &name}; }                                                  \
                                                                                                                       \
protected:                                                                                                             \
    QList<Type*> name;                                                                                                 \
                                                                                                                       \
private:

/// A value that the template may give the class: `SETTING(double, duration, 0.5)`.
#define SETTING(Type, name, initial)                                                                                   \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
protected:                                                                                                             \
    Type name = initial;                                                                                               \
                                                                                                                       \
private:

/// A value that the look binds to. `STATE(bool, selected, Selected, false)` gives C++ `Selected()` and
/// `SetSelected()`, and QML the property `selected`.
#define STATE(Type, name, Name, initial) STATE_THEN(Type, name, Name, initial, (void)0)

/// A STATE that runs the statement `reaction` whenever it has changed.
#define STATE_THEN(Type, name, Name, initial, reaction)                                                                \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed)                                               \
public:                                                                                                                \
    Type Name() const { return _##name; }                                                                              \
    void Set##Name(Type newValue)                                                                                      \
    {                                                                                                                  \
        if (_##name == newValue)                                                                                       \
            return;                                                                                                    \
        _##name = std::move(newValue);                                                                                 \
        reaction;                                                                                                      \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type _##name = initial;
// clang-format on
