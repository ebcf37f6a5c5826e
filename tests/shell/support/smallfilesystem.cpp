/*
 * Mounts a size-limited tmpfs on a temporary folder and then brings it into states in which
 * writing fails: no free space, no free inodes, or read-only. The constructor either mounts or
 * stores a reason and stops at the first obstacle. The option string built there also serves the
 * later read-only remount.
 */
#include "smallfilesystem.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(int kilobytes, int inodes)
    : m_options(QStringLiteral("size=%1k,nr_inodes=%2,mode=0755").arg(kilobytes).arg(inodes))
{
    if (!m_dir.isValid()) {
        m_reason = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QByteArray target = QFile::encodeName(m_dir.path());
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, m_options.toLatin1().constData()) != 0) {
        m_reason = QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // Runs before m_dir is destroyed, so the mount is detached before the temporary folder is
    // removed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill()
{
    const QByteArray name = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    bool full = false;
    // Block by block, then byte by byte into the last partly used page.
    for (int size : {4096, 1}) {
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), size_t(size));
            if (written == size)
                continue;
            // The one-byte pass overwrites the result of the block pass, so true means that not
            // even a single byte fitted.
            full = written < 0 && errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}

bool SmallFileSystem::useUpInodes()
{
    for (int i = 0;; ++i) {
        const QByteArray name = QFile::encodeName(filePath(QStringLiteral("inode%1").arg(i)));
        // O_EXCL makes a name that already exists an error, so every successful open has used up a
        // new inode.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
    }
}

bool SmallFileSystem::makeReadOnly()
{
    const QByteArray target = QFile::encodeName(m_dir.path());
    // Repeats the original options so that the limits stay as mounted.
    return ::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   m_options.toLatin1().constData()) == 0;
}
