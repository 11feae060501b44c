#pragma once

#include <QByteArray>
#include <QString>

#include "support/scenario_machine.h"

// The machine states captured for Diagnose (tests/fixtures/diagnose/<state>/,
// see its README) rebuilt as scenario machines: the tools answer with what the
// real ones printed there, its files stand under the scenario's root with their mtimes.

QString captured_state_dir(const QString &state); // ends with '/'
QByteArray captured_file(const QString &state, const QString &name);

// `uefi`: whether the machine booted through UEFI (/sys/firmware/efi). Puts
// the machine in use (its bin folder alone on PATH).
void build_captured_state(ScenarioMachine &m, const QString &state, bool uefi);
