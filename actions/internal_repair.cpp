#include "app/main_window.h"

void Ostrel::action_reinstall_internal() {}

void Ostrel::action_post_upgrade() {}

