/*
 * Implements the keyring through QtKeychain jobs under a service named after the program. Each
 * operation makes a job that deletes itself after finishing. The job's finished signal turns its
 * error into a Keyring answer; a read adds the password on success, and then the caller's callback
 * gets the answer. The insecure file fallback is turned off for every job.
 */
#include "Keyring.h"

#include "AppInfo.h"

#include <qt6keychain/keychain.h>

namespace {

const QString Service = QString::fromLatin1(AppInfo::Name);

Keyring::Answer answerOf(const QKeychain::Job &job)
{
    Keyring::Answer answer;
    answer.error = job.errorString();
    switch (job.error()) {
    case QKeychain::NoError:
        answer.status = Keyring::Status::Ok;
        // A finished job may still carry error text, and an Ok answer carries none.
        answer.error.clear();
        break;
    case QKeychain::EntryNotFound:
        answer.status = Keyring::Status::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        answer.status = Keyring::Status::NoKeyring;
        break;
    case QKeychain::OtherError:
        // What QtKeychain says where no Secret Service runs on the session bus.
        answer.status = Keyring::Status::NoKeyring;
        break;
    default:
        // Any other error, such as access denied, is Failed with the keyring's text.
        answer.status = Keyring::Status::Failed;
        break;
    }
    return answer;
}

template <typename JobType>
JobType *startJob(const QString &key, Keyring::Done done,
                  const std::function<void(JobType &, Keyring::Answer &)> &finish = {})
{
    auto *job = new JobType(Service);
    // The job deletes itself after finished, and the lambda uses it only while that signal runs.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The job is the connection's context, so the connection ends with it.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done, finish] {
        Keyring::Answer answer = answerOf(*job);
        // finish runs before done so a read can put the password into the answer first.
        if (finish)
            finish(*job, answer);
        done(answer);
    });
    // Returned unstarted so a write can set its data before start().
    return job;
}

} // namespace

void QtKeychainKeyring::readPassword(const QString &key, Done done)
{
    startJob<QKeychain::ReadPasswordJob>(key, std::move(done),
                                         [](QKeychain::ReadPasswordJob &job, Answer &answer) {
                                             if (answer.status == Status::Ok)
                                                 answer.password = job.textData();
                                         })
        ->start();
}

void QtKeychainKeyring::writePassword(const QString &key, const QString &password, Done done)
{
    auto *job = startJob<QKeychain::WritePasswordJob>(key, std::move(done));
    job->setTextData(password);
    job->start();
}

void QtKeychainKeyring::deletePassword(const QString &key, Done done)
{
    startJob<QKeychain::DeletePasswordJob>(key, std::move(done))->start();
}
