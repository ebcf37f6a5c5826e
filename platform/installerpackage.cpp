// Signature check with OpenSSL's libcrypto and a detached start through QProcess.

#include "platform/installerpackage.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// Checks a downloaded installer against its detached signature and starts it. verify opens the
// package, the signature and the key in that order and then streams the package through OpenSSL,
// so its result names the first step that failed. start makes no check of its own; its caller
// needs a Verified result beforehand. The small deleters let unique_ptr release the OpenSSL
// objects on every return path.
struct BioFree {
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};

// A signature larger than this is not one this format ever produces.
const qint64 kMaxSignatureSize = 64 * 1024;

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const QString &keyFile)
{
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSignatureSize)
        return nullptr;
    const QByteArray pem = file.readAll();
    // The BIO reads straight from pem without copying it, so pem must outlive it; being declared
    // first, it is destroyed last.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    // Yields null when the text is not a PEM public key, which verify reports as NoKey.
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

namespace InstallerPackage {

Check verify(const QString &file, const QString &signatureFile, const QString &keyFile)
{
    QFile package(file);
    if (!package.open(QIODevice::ReadOnly))
        return Check::NoPackage;

    QFile signatureSource(signatureFile);
    if (!signatureSource.open(QIODevice::ReadOnly) || signatureSource.size() > kMaxSignatureSize)
        return Check::NoSignature;
    const QByteArray signature = signatureSource.readAll();
    if (signature.isEmpty())
        return Check::NoSignature;

    const auto key = readPublicKey(keyFile);
    if (!key)
        return Check::NoKey;

    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return Check::BadSignature;
    QByteArray chunk;
    // Reads 65536 bytes at a time, so memory use does not grow with the size of the installer.
    while (!package.atEnd()) {
        chunk = package.read(1 << 16);
        // A read error is told apart from a mismatch: the package was unreadable, not wrongly
        // signed.
        if (chunk.isEmpty() && package.error() != QFileDevice::NoError)
            return Check::NoPackage;
        if (EVP_DigestVerifyUpdate(ctx.get(), chunk.constData(), size_t(chunk.size())) != 1)
            return Check::BadSignature;
    }
    const int result = EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                             size_t(signature.size()));
    // Only 1 means a match. OpenSSL may return 0 or a negative value on failure, so testing for
    // non-zero would accept an error.
    return result == 1 ? Check::Verified : Check::BadSignature;
}

bool start(const QString &file)
{
    QFile installer(file);
    // The new bits are added to the existing permissions, and a failure here means nothing is
    // started.
    if (!installer.setPermissions(installer.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return false;
    const QFileInfo info(file);
    // The absolute path does not depend on the current directory, and the installer runs with its
    // own folder as working directory.
    return QProcess::startDetached(info.absoluteFilePath(), QStringList(), info.absolutePath());
}

} // namespace InstallerPackage
