// Results worked out ahead on the pool: each input computed once while kept,
// the oldest dropped past the bound, and a result asked for while the pool's
// threads are all busy still comes back.

#include "items/workahead.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QTest>

#include <vector>

class TestWorkAhead : public QObject
{
    Q_OBJECT

private slots:
    void computesEachInputOnce();
    void dropsTheOldestPastTheBound();
    void takesWhileThePoolIsBusy();
};

void TestWorkAhead::computesEachInputOnce()
{
    QAtomicInt computed;
    WorkAhead<int, QString> squares([&](const int &n) {
        computed.fetchAndAddRelaxed(1);
        return QString::number(n * n);
    }, 16);
    for (int n = 1; n <= 8; ++n)
        squares.ahead(n);
    for (int n = 1; n <= 8; ++n)
        squares.ahead(n);
    for (int n = 8; n >= 1; --n)
        QCOMPARE(squares.take(n), QString::number(n * n));
    // A value asked for again, and one never named ahead.
    QCOMPARE(squares.take(3), QStringLiteral("9"));
    QCOMPARE(squares.take(12), QStringLiteral("144"));
    QCOMPARE(squares.take(12), QStringLiteral("144"));
    QCOMPARE(computed.loadRelaxed(), 9);
}

void TestWorkAhead::dropsTheOldestPastTheBound()
{
    int computed = 0;
    WorkAhead<int, int> twice([&](const int &n) {
        ++computed;
        return 2 * n;
    }, 4);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(twice.take(n), 2 * n);
    QCOMPARE(computed, 6);
    // The last four are kept; 1 went first and is made again.
    for (int n = 6; n >= 3; --n)
        QCOMPARE(twice.take(n), 2 * n);
    QCOMPARE(computed, 6);
    QCOMPARE(twice.take(1), 2);
    QCOMPARE(computed, 7);
}

void TestWorkAhead::takesWhileThePoolIsBusy()
{
    QThreadPool *pool = workAheadPool();
    QSemaphore release;
    QSemaphore started;
    std::vector<QFuture<void>> busy;
    for (int i = 0; i < pool->maxThreadCount(); ++i) {
        busy.push_back(QtConcurrent::run(pool, [&] {
            started.release();
            release.acquire();
        }));
    }
    QVERIFY(started.tryAcquire(pool->maxThreadCount(), 10000));
    WorkAhead<int, int> negated([](const int &n) { return -n; }, 8);
    negated.ahead(5);
    // Queued behind the busy threads: it is run by the one asking.
    QCOMPARE(negated.take(5), -5);
    release.release(pool->maxThreadCount());
    for (QFuture<void> &task : busy)
        task.waitForFinished();
}

QTEST_MAIN(TestWorkAhead)
#include "tst_workahead.moc"
