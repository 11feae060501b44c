#include "app/main_window.h"

void Ostrel::action_boot_order() {}

