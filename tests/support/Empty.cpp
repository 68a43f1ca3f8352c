// Keeps the support library non-empty while the fixture lives in headers.
