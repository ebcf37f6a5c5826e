#pragma once
// The downloaded installer on this platform: its detached signature checked
// against the maker's public key, and the verified file started on its own.

#include <QString>

namespace InstallerPackage {

enum class Check {
    Verified,
    NoPackage,     // the installer cannot be read
    NoSignature,   // no signature file, or an empty one
    NoKey,         // the maker's key is missing or not a public key
    BadSignature,  // the signature does not match the file and the key
};

// Verifies the SHA-256 signature in signatureFile over the bytes of file with
// the PEM public key in keyFile. Anything short of a matching signature fails.
Check verify(const QString &file, const QString &signatureFile, const QString &keyFile);

// Makes the file executable by its owner and starts it detached, with no
// arguments and no shell. True when the process started.
bool start(const QString &file);

} // namespace InstallerPackage
