// Linked with every object of one library and nothing but the libraries it
// names as its own: a call into a folder above it leaves a symbol undefined
// and fails the build here, not only in a test.
int main() { return 0; }
