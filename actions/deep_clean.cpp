#include "app/main_window.h"

void Ostrel::action_deep_clean() {}

