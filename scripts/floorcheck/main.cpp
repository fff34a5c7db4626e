// Built, never run: linked with every object of one library, it fails to
// link when that library needs a symbol of a library above it.
int main()
{
    return 0;
}
