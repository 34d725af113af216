"Odd ""lines""" trailing words
3
"no closing quote
"Paid" and more
"07/01/2003 09:00"
""""
""
"07/01/2003 09:15"
"last"
"note"
"07/01/2003 09:30