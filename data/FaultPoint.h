#pragma once

namespace data {

// A place where a test may have the program killed, to show that a step killed there loses
// nothing: when the environment variable QUILLBAY_FAULT_POINT names this point, the process
// ends at once, as a power cut or kill -9 would end it. Otherwise it does nothing.
void faultPoint(const char* name);

} // namespace data
