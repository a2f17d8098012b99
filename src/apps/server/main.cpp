/*
 * Switches on the printed log, then runs the server application without a window.
 */
#include "content/application.h"

int main() {
  content::PrintServerLog();
  return engine::RunWithoutWindow(content::ServerApplication());
}
