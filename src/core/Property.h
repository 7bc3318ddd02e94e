#pragma once

#include "core/Event.h"

// clang-format off

// Stored values of a class that mostly holds state. These macros belong in its public section.

/// `PROPERTY(int, Count)` gives `Count()` and `SetCount()`. A third argument is the initial value.
#define PROPERTY(Type, Name, ...)                                                                                      \
    const Type& Name() const { return _value##Name; }                                                                  \
    void Set##Name(Type value) { _value##Name = std::move(value); }                                                    \
                                                                                                                       \
private:                                                                                                               \
    Type _value##Name{__VA_ARGS__};                                                                                    \
                                                                                                                       \
public:

/// The same with the event `Changed`, which every assignment raises, also one of an equal value.
#define OBSERVED_PROPERTY(Type, Name, Changed, ...)                                                                    \
    const Type& Name() const { return _value##Name; }                                                                  \
    void Set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        _value##Name = std::move(value);                                                                               \
        Changed.Raise(_value##Name);                                                                                   \
    }                                                                                                                  \
    Event<Type> Changed;                                                                                               \
                                                                                                                       \
private:                                                                                                               \
    Type _value##Name{__VA_ARGS__};                                                                                    \
                                                                                                                       \
public:
// clang-format on
