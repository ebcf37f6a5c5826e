// The pool of threads that work ahead of the GUI thread for print runs and
// the elements' prepared texts.

#include "items/workahead.h"

#include <QThread>

namespace {
class WorkAheadPool : public QThreadPool
{
public:
    WorkAheadPool() { setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 6)); }
};
Q_GLOBAL_STATIC(WorkAheadPool, pool)
} // namespace

QThreadPool *workAheadPool()
{
    return pool();
}
