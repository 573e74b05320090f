// Generated resources are added to this library.
