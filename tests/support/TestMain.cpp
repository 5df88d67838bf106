// Shared test support lives in this folder; fixtures beside the tests that use them.
