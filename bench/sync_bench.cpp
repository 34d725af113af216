// Sync of 10,000 appointments with a Radicale on this computer: the first sync
// up, the sync after it (which sees its own events come back), and syncs with
// nothing to do, each with the requests it made. A measured program rather
// than a Google Benchmark: a first sync keeps the server busy for minutes and
// leaves the calendar changed, so it is run once, and the quiet syncs after it.
#include "BenchData.h"
#include "CountingNetworkAccess.h"
#include "RadicaleServer.h"
#include "SyncFixture.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void print(const char *name, double value)
{
    std::printf("%s=%.0f\n", name, value);
    std::fflush(stdout);
}

// One sync, timed; its requests printed under name when it is given.
bool timedSync(const char *name, const QString &schedule, const QUrl &calendar, double &ms)
{
    CountingNetworkAccess network;
    QElapsedTimer clock;
    clock.start();
    const SyncResult result = SyncFixture::runSync(schedule, calendar, &network,
                                                   QStringLiteral("secret"), 6 * 3600 * 1000);
    ms = double(clock.nsecsElapsed()) / 1e6;
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(result.summary()));
        return false;
    }
    if (!name)
        return true;
    std::printf("# %s: %s\n", name, qPrintable(result.summary()));
    const QByteArray prefix(name);
    print(prefix + "_requests", network.total());
    // A sum over the requests: where several run at once, it exceeds the time.
    print(prefix + "_waiting_for_server_ms", double(network.waitedMs));
    for (auto it = network.counts.cbegin(); it != network.counts.cend(); ++it)
        print(prefix + '_' + it.key().toLower(), it.value());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    prepareTestEnvironment(home);
    QCoreApplication app(argc, argv);
    const qsizetype n = argc > 1 ? std::atol(argv[1]) : 10000;

    RadicaleServer server;
    if (argc <= 2 || QByteArray(argv[2]) != "--stock-radicale")
        server.setStoragePlugin(QStringLiteral(MOXTREL_BENCH_DIR "/radicale_uid_index.py"));
    if (const QString error = server.start(); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QUrl calendar = server.makeCalendar(QStringLiteral("bench"), QStringLiteral("Bench"));
    const QString schedule = home.filePath(QStringLiteral("bench.mxt"));
    QFile::copy(BenchData::schedulePath(n), schedule);
    std::printf("# %lld appointments\n", qlonglong(n));

    double ms = 0;
    if (!timedSync("sync_first_up", schedule, calendar, ms))
        return 1;
    print("sync_first_up_ms", ms);
    if (!timedSync("sync_after_up", schedule, calendar, ms))
        return 1;
    print("sync_after_up_ms", ms);
    // The steady state: the median of five syncs with nothing to do.
    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        if (!timedSync(run == 0 ? "sync_noop" : nullptr, schedule, calendar, ms))
            return 1;
        times << ms;
    }
    std::sort(times.begin(), times.end());
    print("sync_noop_ms", times[2]);
    return 0;
}
