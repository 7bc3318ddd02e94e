#pragma once

#include "engine/controls/Texts.h"

namespace kestrova {

/// Keeps a control's text in step with a key of the language. A text that is set outright ends that.
class KeyedText
{
public:
    using Show = std::function<void(const QString&)>;

    QString Key() const { return _key; }

    void Follow(QObject* owner, const QString& key, const Show& show)
    {
        // An empty key that was empty before must not wipe a text that was set outright.
        if (key.isEmpty() && _key.isEmpty())
            return;
        Drop();
        _key = key;
        _subscription = Texts::Changed.Subscribe(owner, [key, show] { show(Texts::Get(key)); });
        show(Texts::Get(key));
    }

    void Drop()
    {
        _key.clear();
        _subscription.Cancel();
    }

private:
    QString _key;
    Subscription _subscription;
};

} // namespace kestrova
