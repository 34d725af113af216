/*
 * Gives benchmarks repeatable test data and measurements. generate builds a store of random
 * appointments from a fixed seed, and store caches one store per size. schedulePath writes each
 * store once as a schedule file in a temporary folder that lasts as long as the program.
 * medianSeconds times a callable, and the status readers report the process's resident memory from
 * Linux's /proc.
 */
#include "BenchData.h"

#include "ScheduleFile.h"
#include "TimeText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

QTemporaryDir &folder()
{
    // The folder is static, so it is made on first use; as QTemporaryDir does by default, it is
    // removed with its files when the program exits.
    static QTemporaryDir dir;
    return dir;
}

AppointmentStore generate(qsizetype n)
{
    static const char *first[] = {
        "Ann",     "Bob",   "Carla",  "David",  "Elena",  "Frank",  "Grace",  "Hiro",  "Ines",
        "Jonas",   "Karin", "Lars",   "Maria",  "Nils",   "Olga",   "Pedro",  "Quinn", "Rosa",
        "Sven",    "Tara",  "Uma",    "Victor", "Wanda",  "Xavier", "Yara",   "Zoë",   "Amir",
        "Beatriz", "Chen",  "Dana",   "Emil",   "Fatima", "Gustav", "Hanna",  "Ivan",  "Julia",
        "Kofi",    "Lena",  "Marek",  "Noor",   "Oskar",  "Paula",  "Rafael", "Sofia", "Tomas",
        "Ursula",  "Vera",  "Walter", "Yusuf",  "Zelda"};
    static const char *last[] = {
        "Smith",   "Jones",   "Müller",   "García", "Rossi",  "Novak",   "Kowalski", "Dubois",
        "Silva",   "Nielsen", "Andersen", "Berg",   "Costa",  "Fischer", "Horvat",   "Ivanova",
        "Jensen",  "Keller",  "Lambert",  "Moreau", "Nagy",   "Olsen",   "Petrov",   "Quist",
        "Richter", "Santos",  "Tanaka",   "Ueda",   "Vargas", "Weber",   "Young",    "Zimmermann",
        "Abbott",  "Baker",   "Clarke",   "Dalton", "Evans",  "Foster",  "Gibson",   "Hughes",
        "Irwin",   "Jacobs",  "Kerr",     "Lowe",   "Mason",  "Nash",    "Owens",    "Parker",
        "Reid",    "Shaw",    "Turner",   "Vance",  "Walsh",  "Wells",   "Wood",     "Wright",
        "Adams",   "Brooks",  "Carter",   "Dixon",  "Ellis",  "Fleming", "Grant",    "Hayes",
        "Hunt",    "James",   "Knight",   "Lane",   "Marsh",  "Moss",    "Norris",   "Page",
        "Palmer",  "Price",   "Reeves",   "Rose",   "Stone",  "Todd",    "Webb",     "West",
        "Bishop",  "Cole",    "Day",      "Fox",    "Gray",   "Hale",    "Kent",     "Lee",
        "Long",    "May",     "Neal",     "Park",   "Ray",    "Shore",   "Snow",     "Swift",
        "Tate",    "Vale",    "Ward",     "Wolfe"};
    static const char *notes[] = {"",
                                  "",
                                  "",
                                  "Paid",
                                  "Paid",
                                  "Cash",
                                  "Card",
                                  "Paid €40",
                                  "Follow-up",
                                  "New patient, bring forms",
                                  "Cancelled once"};
    // 50 first names times 100 last names. For example, client 1234 takes first[34] (1234 % 50)
    // and last[24] (1234 / 50).
    const int clients = int(std::size(first)) * int(std::size(last)); // 5,000
    // The fixed seed makes every run produce the same appointments. Since each generate call
    // starts over, the first k appointments are the same for every n of at least k.
    std::mt19937 random(2001);
    AppointmentStore store;
    for (qsizetype i = 0; i < n; ++i) {
        const int client = int(random() % unsigned(clients));
        const QString name = QString::fromUtf8(first[client % std::size(first)]) +
                             QLatin1Char(' ') + QString::fromUtf8(last[client / std::size(first)]);
        // Three of the eleven notes are empty, so roughly a quarter of the appointments have no
        // note.
        const QString note = QString::fromUtf8(notes[random() % std::size(notes)]);
        const int year = 2001 + int(random() % 25);
        const int month = 1 + int(random() % 12);
        // Days go only up to 28, so every day drawn exists in every month.
        const int day = 1 + int(random() % 28);
        // quarter 0 gives 6:00. quarter 43 gives hour 6 + 43 / 4 = 16 and minute 15 × (43 % 4) =
        // 45, so 16:45.
        const int quarter = int(random() % 44); // 6:00 to 16:45
        store.append(name, note,
                     TimeText::format(year, month, day, 6 + quarter / 4, 15 * (quarter % 4)));
    }
    return store;
}

} // namespace

namespace BenchData {

const AppointmentStore &store(qsizetype n)
{
    // One store per size, built on first request. The unique_ptr keeps the returned reference
    // valid as the map grows.
    static std::map<qsizetype, std::unique_ptr<AppointmentStore>> stores;
    auto &s = stores[n];
    if (!s)
        s = std::make_unique<AppointmentStore>(generate(n));
    return *s;
}

QString schedulePath(qsizetype n)
{
    const QString path = folder().filePath(QStringLiteral("schedule-%1.mxt").arg(n));
    // An existing file is reused, so each size is written at most once per run; a failed write
    // stops the program through qFatal.
    if (!QFile::exists(path)) {
        const QString error = ScheduleFile::write(path, QStringLiteral("Bench Schedule"), store(n));
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
    }
    return path;
}

qint64 fileSize(qsizetype n)
{
    // Goes through schedulePath, so the file is written first when it does not yet exist.
    return QFile(schedulePath(n)).size();
}

double medianSeconds(int runs, const std::function<void()> &f, const std::function<void()> &before)
{
    // One untimed call comes first. before runs outside the timer ahead of each timed call.
    f();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        f();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    // nth_element puts the middle value at index runs / 2. With an even count this is the upper of
    // the two middle times, for example index 2 of 4.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

static qint64 statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A matching line looks like "VmRSS:    12345 kB". The first word after the key is the count
    // in kB, and multiplying by 1024 gives bytes. The function returns 0 when the file cannot be
    // read or the field is missing.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

qint64 residentBytes()
{
    return statusField("VmRSS");
}

qint64 peakResidentBytes()
{
    return statusField("VmHWM");
}

void resetPeakResident()
{
    // When clear_refs cannot be opened, nothing is written.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace BenchData
