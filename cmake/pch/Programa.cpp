// The program that compiles the shared precompiled header of the test programs.
int main()
{
    return 0;
}
