#pragma once

#include <optional>

#include <QByteArray>
#include <QList>

inline constexpr const char *SIGNATURE_DATABASE_VARIABLE =
    "/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f";
// The forbidden signature database, of the same form: what the firmware refuses
// to start, mostly loaders revoked by their Authenticode SHA-256 digest.
inline constexpr const char *FORBIDDEN_SIGNATURE_VARIABLE =
    "/sys/firmware/efi/efivars/dbx-d719b2cb-3d3a-4596-a3bc-dad00e67656f";
// The Key Exchange Key database, of the same form: the keys that may sign db updates.
inline constexpr const char *KEY_EXCHANGE_KEY_VARIABLE =
    "/sys/firmware/efi/efivars/KEK-8be4df61-93ca-11d2-aa0d-00e098032b8c";

// The firmware's signature database (db) as efivarfs shows it: four attribute
// bytes, then EFI_SIGNATURE_LIST structures, each a type GUID, its sizes and
// entries of one size, each an owner GUID and its data.
struct SignatureDatabase {
    QList<QByteArray> certificates;  // the X.509 entries' data (DER)
    QList<QByteArray> sha256_hashes; // the SHA-256 entries' 32 bytes
    int other_entries = 0;           // hashes and entries of other types
};

// nullopt when a list's sizes do not add up or reach past the end.
std::optional<SignatureDatabase> parse_signature_database(const QByteArray &variable);
