#pragma once

#include <optional>

#include <QString>

#include "exec/command_step.h"

// The boot order the user types for button 6, and what that button says.

QString boot_order_input_title();
QString boot_order_confirm_title();
// The log's header above the listing, in the form of a command's header.
QString boot_order_listing_header();
QString efibootmgr_missing_message();

QString boot_order_prompt();
QString invalid_boot_order_message();
// `error` is efibootmgr's standard error as captured.
QString efibootmgr_failed_message(const QString &error);

// The order to hand to `efibootmgr -o`: the input with its plain spaces (U+0020,
// nothing else) removed and its letters as typed, when every comma-separated
// piece is four characters from "0123456789ABCDEFabcdef"; nullopt otherwise.
std::optional<QString> boot_order_from_input(const QString &typed);

// `efibootmgr -o {order}`, the one command button 6 confirms and runs.
CommandSequence boot_order_sequence(const QString &order);
