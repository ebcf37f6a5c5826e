#pragma once
// A file system of a few pages of its own (tmpfs), mounted on a temporary
// folder for tests of saving onto a full, read-only or inode-less disk. It
// needs root; without it isMounted() is false and reason() says why.

#include <QString>
#include <QTemporaryDir>

class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes = 256, int inodes = 64);
    ~SmallFileSystem();
    Q_DISABLE_COPY(SmallFileSystem)

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes a filler file until not one block is left.
    bool fill();
    // Creates empty files until not one inode is left; blocks stay free.
    bool useUpInodes();
    // Remounts the file system read-only.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    QString m_options;
    bool m_mounted = false;
    QString m_reason;
};
