// Keeps the library non-empty while its pieces are written.
