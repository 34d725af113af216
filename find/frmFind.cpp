#include "frmFind.h"

#include "Calendar.h"
#include "Clock.h"
#include "FoundAppointmentsModel.h"
#include "Module1.h"
#include "Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The search works in slices of about this long between two looks at the
// keyboard, each made of steps of about a millisecond.
constexpr int SliceMilliseconds = 10;
constexpr qsizetype StepAppointments = 16384;

} // namespace

frmFind::frmFind(Module1 &m, const Clock &clock, QWidget *parent)
    : QDialog(parent)
    , m(m)
    , m_clock(clock)
    , m_search(m.appointments)
    , m_model(new FoundAppointmentsModel(m.appointments, this))
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find Appointments"));
    setFont(layoutFont(8));
    setSizeGripEnabled(true);
    resize(Twips::toPixels(9000), Twips::toPixels(5400));

    auto *label = new QLabel(tr("&Find:"), this);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(tr("Client name or note"));
    label->setBuddy(txtFind);

    lblHistory = new QLabel(this);
    lblHistory->setObjectName(QStringLiteral("lblHistory"));
    lblHistory->setTextFormat(Qt::PlainText);

    grdFound = new QTableView(this);
    grdFound->setObjectName(QStringLiteral("grdFound"));
    grdFound->setModel(m_model);
    grdFound->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFound->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFound->setTabKeyNavigation(false);
    grdFound->setWordWrap(false);
    grdFound->verticalHeader()->hide();
    grdFound->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdFound->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView *columns = grdFound->horizontalHeader();
    columns->setHighlightSections(false);
    columns->setStretchLastSection(true);
    const int padding = fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    columns->resizeSection(FoundAppointmentsModel::DateColumn,
                           fontMetrics().horizontalAdvance(Calendar::mediumDate(2000, 9, 30)) +
                               padding);
    columns->resizeSection(FoundAppointmentsModel::TimeColumn,
                           fontMetrics().horizontalAdvance(Calendar::timeOfDay(12, 45)) + padding);
    columns->resizeSection(FoundAppointmentsModel::ClientNameColumn, Twips::toPixels(2400));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(txtFind);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(lblHistory);
    layout->addWidget(grdFound);

    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, &frmFind::txtFind_Change);
    connect(&m_slices, &QTimer::timeout, this, &frmFind::searchSlice);
    connect(grdFound, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openRow(index.row()); });
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this, &frmFind::scheduleChanged);
    // Ctrl+F here too goes back to the search field.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
            &frmFind::focusSearch);
}

void frmFind::focusSearch()
{
    txtFind->setFocus();
    txtFind->selectAll();
}

// Minimizing and restoring are left alone: a minimized window still counts
// as visible and follows the schedule.
void frmFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    focusSearch();
    txtFind_Change();
}

// A closed window keeps nothing found: the store may change before it opens
// again, and a broad search holds much memory.
void frmFind::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        m_slices.stop();
        m_search.clear();
        m_model->setRows({});
    }
    QDialog::hideEvent(event);
}

// Enter reaches the window from the search field and from the table alike.
void frmFind::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        openRow(grdFound->currentIndex().row());
    else
        QDialog::keyPressEvent(event);
}

// In the search field the keys that move through a list move through the results.
bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(grdFound, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::txtFind_Change()
{
    m_search.start(txtFind->text());
    if (m_search.finished()) {
        m_slices.stop();
        showResults();
    } else {
        m_slices.start(0);
    }
}

void frmFind::searchSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_search.step(StepAppointments)) {
        if (slice.hasExpired(SliceMilliseconds))
            return;
    }
    m_slices.stop();
    showResults();
}

void frmFind::showResults()
{
    m_model->setRows(m_search.results());
    const QDate today = m_clock.today();
    lblHistory->setText(txtFind->text().isEmpty() ? QString() : m_model->history(today));
    const QModelIndex next = m_model->index(m_model->nextRow(today), 0);
    grdFound->setCurrentIndex(next);
    grdFound->scrollTo(next, QAbstractItemView::PositionAtCenter);
}

// Every change of the schedule: search again at once, so that no row names
// an appointment that has moved.
void frmFind::scheduleChanged()
{
    m_search.clear();
    if (!isVisible())
        return;
    m_slices.stop();
    m_search.start(txtFind->text());
    m_search.run();
    showResults();
}

void frmFind::openRow(int row)
{
    if (row < 0)
        return;
    const FoundAppointment &a = m_model->row(row);
    if (a.dateKey == 0) {
        QApplication::beep();
        return;
    }
    const QDate date = a.date();
    Q_EMIT dayChosen(date.year(), date.month(), date.day(),
                     m.appointments.dayPositionOf(a.storeIndex));
    // Back to the results, ready for the next one.
    raise();
    activateWindow();
}
