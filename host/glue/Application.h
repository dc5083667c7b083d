#pragma once

namespace host {

/// Does what the host application does when it starts: loads the module and connects it to the frame and the model.
/// It lasts for the session. False if the module cannot be loaded.
bool StartApplication();

} // namespace host
