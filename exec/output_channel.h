#pragma once

// Where a piece of a child's output came from: its standard output, its
// standard error, or (with ProcessOptions::report_channel) descriptor 3.
enum class OutputChannel { Out, Err, Report };
