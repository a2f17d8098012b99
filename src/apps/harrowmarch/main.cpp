#include "content/application.h"

int main() { return engine::RunInWindow(content::GameApplication()); }
