// Finding appointments: a client's name typed into the Find window over a large store.
#include "BenchData.h"
#include "FixedClock.h"
#include "Module1.h"
#include "frmFind.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// A client of the generated schedule with about 200 appointments in a million.
const QString Client = QStringLiteral("Ann Smith");

// The real Find window, shown, over a store of n appointments.
struct FindWindow {
    explicit FindWindow(qsizetype n)
        : clock(QDate(2013, 6, 14))
    {
        m.edits().replace(QString(), BenchData::store(n));
        find = std::make_unique<frmFind>(m, clock, nullptr);
        find->show();
        field = find->findChild<QLineEdit *>(QStringLiteral("txtFind"));
    }
    // What the user waits for: from an empty field, the whole name given at
    // once (as pasted, so no earlier search narrows it), every slice of the
    // search through the event loop, the rows and the history line, and the
    // event pass that paints them.
    void search()
    {
        field->clear();
        field->setText(Client);
        while (find->searching())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    int rows() const
    {
        return find->findChild<QTableView *>(QStringLiteral("grdFound"))->model()->rowCount();
    }

    Module1 m;
    FixedClock clock;
    std::unique_ptr<frmFind> find;
    QLineEdit *field = nullptr;
};

void BM_FindClient(benchmark::State &state)
{
    FindWindow w(state.range(0));
    for (auto _ : state)
        w.search();
}

} // namespace

BENCHMARK(BM_FindClient)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printFind()
{
    FindWindow w(1000000);
    const double find = BenchData::medianSeconds(15, [&] { w.search(); });
    std::printf("find_ms=%.1f find_rows=%d find_vs_open=%.3f\n", find * 1e3, w.rows(),
                find / openSeconds());
}

} // namespace BenchRatios
