#pragma once

namespace app {

/// `plumbix notifications [--data-dir DIR]`: lists the reminders scheduled in the data dir,
/// earliest first, with when they fire ("due" once past). Answers the exit code.
int RunNotificationsCommand(int argc, char** argv);

}  // namespace app
