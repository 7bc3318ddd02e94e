/*
 * Gets the key from the desktop's key service, making and storing one if there is none. Keys
 * bounds the whole exchange by a timeout and turns to the key file when it fails. Each job's
 * signal is wrapped in a task, so reading and writing can be awaited in turn.
 */
#include "platform/desktop/KeychainKeyStore.h"

#include "core/Async.h"
#include "core/Log.h"
#include "platform/DataFolder.h"

#include <qt6keychain/keychain.h>

namespace kestrova {

namespace {

constexpr auto KeychainService = "Kestrova";
/// Long enough for the user to unlock the keychain.
constexpr Seconds KeychainPatience = 20s;

/// Starts `job`, which deletes itself. Gives the text that it read; an entry that does not exist reads as empty.
Task<QString> RunKeychainJob(QKeychain::Job* job)
{
    const CompletionSource<QString> outcome;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, outcome] {
        const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
        // A missing entry counts as success only for a read; for a write job `read` is null.
        if (job->error() == QKeychain::NoError || (read && job->error() == QKeychain::EntryNotFound))
            outcome.SetResult(read ? read->textData() : QString());
        else
            outcome.SetError(Error(job->errorString()));
    });
    // The folder's path names the entry, so each data folder has its own key.
    job->setKey(DataFolder::Path());
    job->start();
    return outcome.GetTask();
}

} // namespace

Task<QByteArrayList> KeychainKeyStore::Keys()
{
    try {
        const QByteArray key = co_await WithTimeout(KeyOfKeychain(), KeychainPatience);
        // The service's key comes first; a whole key in the file follows, as an earlier run may
        // have had to use it.
        co_return QByteArrayList{key} + StoredKeys();
    } catch (const Error& error) {
        Log::Warning("[KeyStore] No key service, using the key file: {0}", error);
    }
    // Stands after the handler because C++ allows no co_await inside one.
    co_return co_await FileKeyStore::Keys();
}

Task<QByteArray> KeychainKeyStore::KeyOfKeychain()
{
    const QString stored = co_await RunKeychainJob(new QKeychain::ReadPasswordJob(KeychainService));
    QByteArray key = QByteArray::fromBase64(stored.toLatin1());
    // An absent entry decodes to no bytes, so it is replaced just as one of the wrong length is.
    if (key.size() != KeySize) {
        key = NewKey();
        auto* write = new QKeychain::WritePasswordJob(KeychainService);
        write->setTextData(key.toBase64());
        // If the write fails, the error reaches Keys, so a key that was not stored is not handed
        // out.
        co_await RunKeychainJob(write);
    }
    co_return key;
}

} // namespace kestrova
