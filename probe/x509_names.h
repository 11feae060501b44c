#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// The subject of an X.509 certificate (DER), read with a small bounded DER
// walk: no signature is checked, only names are read.
struct CertificateSubject {
    QByteArray name;     // the subject's whole DER Name, as issuers quote it
    QString common_name; // its CN, "Microsoft UEFI CA 2023"; empty when it has none
    bool operator==(const CertificateSubject &) const = default;
};

std::optional<CertificateSubject> read_certificate_subject(const QByteArray &der);
