#pragma once
#include <netinet/in.h>

// Sockets on 127.0.0.1 for the test servers.

// The address of that port on 127.0.0.1.
sockaddr_in loopback_address(int port);

// A free TCP port at the moment of the call (nothing listens on it).
int free_local_port();
// A free UDP port of 127.0.0.1 at the moment of the call.
int free_udp_port();
// A TCP socket bound to that port (0: any free one); throws when it cannot be bound.
int bound_loopback_socket(int port);
// A UDP socket bound to that port (0: any free one); throws when it cannot be bound.
int bound_udp_socket(int port);
// The port a bound socket got.
int port_of(int fd);
