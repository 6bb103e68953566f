// arena-relay: the program that reads the standard output and standard error of controllers for
// arena (arena/host/output_relay.h). arena starts it with its socket as descriptor 3; it is not
// for running by hand.

#include "arena/host/output_relay.h"

int main() {
  arena::host::relay::serve_as_relay();
}
